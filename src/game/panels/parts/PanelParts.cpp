/*
 * Assembles panels from engine objects and holds the small actions they share while running. The
 * builders rest on one another: BuildPanel joins backdrop and card, BuildDialogCard and
 * BuildBottomButton go through BuildButton, and captions and headlines come from BuildLabel. They
 * hand back the parts so that the caller can place, caption and wire them. The functions for
 * running panels keep no state here: progress and statistics are read from PlayerData and
 * GlobalData at the time of the call, so a panel has to call again to show newer values.
 */
#include "game/panels/parts/PanelParts.h"

#include <utility>

#include "core/data/GlobalData.h"
#include "core/data/Helper.h"
#include "core/data/PlayerData.h"
#include "core/services/Services.h"
#include "game/AudioManager.h"
#include "game/GameLayout.h"
#include "game/LocalizedText.h"
#include "game/panels/parts/BannerShade.h"
#include "game/panels/parts/CardFit.h"
#include "game/panels/parts/DialogFit.h"
#include "game/panels/parts/NumberFormat.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/Image.h"

namespace Palette = GameLayout::Palette;
namespace Panels = GameLayout::Panels;

Engine::CanvasGroup& PanelParts::BuildBackdrop(Engine::Object& root) {
    root.Add<Engine::RectTransform>().Stretch();
    auto& veil = root.Add<Engine::Image>();
    veil.SetColor(Palette::PanelBackdrop);
    veil.SetRaycastTarget(true);
    root.Add<BannerShade>();
    return root.Add<Engine::CanvasGroup>();
}

void PanelParts::AddCard(Engine::Object& root, float radius, bool catchesPointer) {
    auto& rim = root.Add<Engine::Image>();
    rim.SetColor(Palette::ButtonRim);
    rim.SetCornerRadius(radius);
    rim.SetRaycastTarget(catchesPointer);
    const float inset = GameLayout::ButtonRim;
    Engine::Object& face = Engine::Object::Create("Face", &root);
    face.Add<Engine::RectTransform>().Stretch(inset, inset, inset, inset);
    auto& plate = face.Add<Engine::Image>();
    plate.SetColor(Palette::ButtonFace);
    // Less the inset, the face's corners share their centres with the rim's, and the rim stays
    // equally wide around them: radius 24 and inset 2 give 22. The radius therefore has to exceed
    // the rim width.
    plate.SetCornerRadius(radius - inset);
    // The face lies over the rim and lets presses through, so catchesPointer on the rim alone
    // decides for the whole card.
    plate.SetRaycastTarget(false);
}

Engine::Object& PanelParts::BuildCard(Engine::Object& parent, const std::string& name, Engine::Vec2 size) {
    Engine::Object& card = Engine::Object::Create(name, &parent);
    card.Add<Engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, size);
    AddCard(card, Panels::CardRadius, true);
    return card;
}

Engine::Object& PanelParts::BuildPanel(Engine::Object& root, Engine::Vec2 size) {
    BuildBackdrop(root);
    Engine::Object& card = BuildCard(root, "Card", size);
    card.Add<CardFit>();
    return card;
}

Engine::Text& PanelParts::BuildLabel(Engine::Object& parent, const std::string& name, const char* font, float size,
                                     Engine::Color color, Engine::Align align) {
    Engine::Object& object = Engine::Object::Create(name, &parent);
    object.Add<Engine::RectTransform>();
    auto& text = object.Add<Engine::Text>();
    text.SetFont(font);
    text.SetFontSize(size);
    text.SetColor(color);
    text.SetAlignment(align);
    return text;
}

void PanelParts::PlaceFromTop(Engine::RectTransform& rect, float top, Engine::Vec2 size) {
    // Anchor and pivot are both the middle of the top edge and y grows upwards, hence the minus:
    // top 40 puts the rect's upper edge 40 units below the parent's.
    rect.Place({0.5f, 1}, {0, -top}, size, {0.5f, 1});
}

Engine::Text& PanelParts::BuildHeadline(Engine::Object& parent, float top, Engine::Vec2 box) {
    Engine::Text& headline =
        BuildLabel(parent, "Headline", GameLayout::PanelBoldFont, Panels::HeadlineSize, Palette::PanelHeadline);
    headline.SetBestFit(true, 30);
    PlaceFromTop(*headline.Owner().Get<Engine::RectTransform>(), top, box);
    return headline;
}

PanelParts::ButtonParts PanelParts::BuildButton(Engine::Object& parent, const std::string& name, Engine::Vec2 size,
                                                bool primary) {
    ButtonParts parts;
    Engine::Object& root = Engine::Object::Create(name, &parent);
    parts.rect = &root.Add<Engine::RectTransform>();
    // A starting place in the middle of the parent; the builders below call Place again through
    // parts.rect.
    parts.rect->Place({0.5f, 0.5f}, {0, 0}, size);
    // One face on the button's own object, so the pressed tint darkens all of it.
    auto& face = root.Add<Engine::Image>();
    face.SetColor(primary ? Palette::PrimaryButton : Palette::SecondaryButton);
    face.SetCornerRadius(Panels::ButtonRadius);
    parts.button = &root.Add<Engine::Button>();

    Engine::Text& caption = BuildLabel(root, "Caption", GameLayout::PanelBoldFont, Panels::ButtonTextSize,
                                       primary ? Palette::PrimaryButtonText : Palette::PanelText);
    caption.Owner().Get<Engine::RectTransform>()->Stretch(20, 8, 20, 8);
    // A caption too long for the inset box shrinks, down to size 22, so longer translations stay
    // on the button.
    caption.SetBestFit(true, 22);
    parts.caption = &caption;
    return parts;
}

PanelParts::DialogParts PanelParts::BuildDialogCard(Engine::Object& card, const std::string& confirmName) {
    DialogParts parts;
    // Taken from the constant, not from the card itself, so the card must have been built with
    // DialogCardSize for the padding to come out equal on both sides.
    const float width = Panels::DialogCardSize.x - 2 * Panels::CardPadding;
    parts.headline = &BuildHeadline(card, Panels::CardPadding, {width, Panels::HeadlineHeight});

    Engine::Text& question =
        BuildLabel(card, "Question", GameLayout::PanelFont, Panels::BodySize, Palette::PanelText, Engine::Align::Top);
    question.SetWrap(true);
    // DialogFit counts from the same top and falls back on the same height until the text is
    // drawn. Moving the question here without changing the sum there would break the gap above the
    // buttons.
    PlaceFromTop(*question.Owner().Get<Engine::RectTransform>(), Panels::DialogQuestionTop,
                 {width, Panels::DialogQuestionHeight});
    parts.question = &question;
    // The reference is set after Add; should Fit run before that, it finds no question and
    // returns, and a later frame sizes the card.
    card.Add<DialogFit>().question = question;

    const Engine::Vec2 buttonSize{Panels::DialogButtonWidth, Panels::ButtonHeight};
    // Each centre lies half a button and half a gap from the middle: width 200 and gap 20 give
    // 110, so the inner edges stand 10 units either side of the centre.
    const float x = (Panels::DialogButtonWidth + Panels::ButtonGap) / 2;
    const float y = Panels::CardPadding + Panels::ButtonHeight / 2;
    parts.cancel = BuildButton(card, "CancelButton", buttonSize, false);
    // The anchor on the bottom edge keeps both buttons at the same distance from it while
    // DialogFit changes the card's height.
    parts.cancel.rect->Place({0.5f, 0}, {-x, y}, buttonSize);
    parts.confirm = BuildButton(card, confirmName, buttonSize, true);
    parts.confirm.rect->Place({0.5f, 0}, {x, y}, buttonSize);
    return parts;
}

PanelParts::ButtonParts PanelParts::BuildBottomButton(Engine::Object& card, const std::string& name,
                                                      const std::string& captionKey, bool primary) {
    const Engine::Vec2 size{Panels::DialogButtonWidth, Panels::ButtonHeight};
    ButtonParts button = BuildButton(card, name, size, primary);
    button.rect->Place({0.5f, 0}, {0, Panels::CardPadding + size.y / 2}, size);
    // BuildButton leaves the caption without text; here a LocalizedText supplies it from the key,
    // whereas InputDialog writes its captions directly.
    button.caption->Owner().Add<LocalizedText>().SetKey(captionKey);
    return button;
}

PanelParts::ButtonParts PanelParts::BuildCloseButton(Engine::Object& card, std::function<void()> action) {
    ButtonParts close = BuildBottomButton(card, "CloseButton", "Close", true);
    close.button->ClickActions().Add(std::move(action));
    return close;
}

Engine::Object& PanelParts::BuildMenuScreen() {
    // Camera and canvas are created without a parent, as separate roots of the scene. Only the
    // canvas is returned, for the screen's contents to be built under.
    Engine::Object& cameraObject = Engine::Object::Create("Main Camera");
    cameraObject.SetLocalPosition({0, 0, GameLayout::CameraZ});
    cameraObject.Add<Engine::Camera>().SetBackground(Palette::Background);
    Engine::Object& canvasObject = Engine::Object::Create("Canvas");
    canvasObject.Add<Engine::Canvas>().SetReferenceSize(GameLayout::CanvasReference, GameLayout::CanvasMatch);
    return canvasObject;
}

void PanelParts::PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(AudioManager::GuiClick);
}

void PanelParts::OpenSubPanel(Engine::Ref<Engine::Object>& activePanel, const Engine::Template& prefab,
                              Engine::Object* parent) {
    // Checked before the click, so a press while a sub-panel is open stays silent too. Nothing
    // here empties activePanel: it must be empty again before the next one can open.
    if (activePanel || !prefab) return;
    PlayClick();
    activePanel = prefab.Instantiate(parent, true);
}

void PanelParts::SetText(const Engine::Ref<Engine::Text>& field, const std::string& text) {
    // An unset field is skipped, so a panel may leave out texts it does not show.
    if (Engine::Text* t = field.Get()) t->SetText(text);
}

std::string PanelParts::Progress(BoardSize size) {
    // A level pointer of 12 and a list of 100 seeds give "12/100"; both are looked up with the
    // same size index.
    return std::to_string(PlayerData::LevelPointer[size.Index()]) + "/" +
           std::to_string(GlobalData::Seeds()[size.Index()].size());
}

void PanelParts::FillSizeStatistics(std::span<const Engine::Ref<Engine::Text>, 8> fields, BoardSize size) {
    Localization& t = Services::Texts();
    const std::size_t sizeIndex = size.Index();
    const std::string name = size.Name();
    const auto label = [&](const char* key) { return t.Text(key) + " " + name + ":"; };
    // Labels go to the even places and each value to the odd place after its label. The span's
    // type fixes the count at eight but not the order, so a panel has to list its fields in this
    // sequence.
    SetText(fields[0], label("BestTime"));
    SetText(fields[1], Helper::GetTimeString(PlayerData::BestTimeForType[sizeIndex]));
    SetText(fields[2], label("AverageTime"));
    SetText(fields[3], Helper::GetTimeString(PlayerData::AverageTimeForType[sizeIndex]));
    SetText(fields[4], label("AverageHints"));
    SetText(fields[5], NumberFormat::AverageOrDash(PlayerData::AverageHintsUsedForType[sizeIndex]));
    SetText(fields[6], label("AverageErrorViews"));
    SetText(fields[7], NumberFormat::AverageOrDash(PlayerData::AverageErrorViewsUsedForType[sizeIndex]));
}
