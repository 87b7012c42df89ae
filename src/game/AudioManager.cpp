/*
 * Builds the sound objects, registers their sources by name and plays them through one shared
 * manager. CreateObject makes the tree, OnCreate decides which manager is the shared one, and
 * OnStart fills the two maps that the play and stop methods search. PlayMusic also records the
 * piece in sceneMusic and places a watch object in the current scene. When that object is
 * destroyed, SceneLeft stops the recorded pieces, although the manager itself outlives the scene.
 */
#include "game/AudioManager.h"

#include "core/services/Services.h"
#include "platform/audio/Audio.h"
#include "platform/engine/World.h"
#include "core/services/AssetPaths.h"

namespace {
// A function-local static is constructed on first use, so the registration doesn't depend on the
// initialisation order of other globals.
Engine::Ref<AudioManager>& instance() {
    static Engine::Ref<AudioManager> registered;
    return registered;
}

// Lives on an object of the current scene; the scene load that destroys it
// tells the audio manager the scene was left.
class SceneWatch : public Engine::Component {
public:
    explicit SceneWatch(AudioManager& manager) : manager(&manager) {}

protected:
    void OnDestroy() override {
        // The manager may be destroyed before the watch, so the reference is tested first.
        if (manager) manager->SceneLeft();
    }

private:
    Engine::Ref<AudioManager> manager;
};

// Sources are keyed by object name, so of two children with the same name the later one wins. A
// missing group leaves its map empty.
void Register(Engine::Object& root, const char* group, std::map<std::string, Engine::Ref<AudioSource>>& sources) {
    Engine::Object* node = root.Find(group);
    if (!node) return;
    for (std::size_t i = 0; i < node->ChildCount(); ++i) {
        Engine::Object& child = node->Child(i);
        if (AudioSource* source = child.Get<AudioSource>()) sources[child.Name()] = Engine::Ref<AudioSource>(source);
    }
}
}  // namespace

AudioManager* AudioManager::Instance() { return instance().Get(); }

Engine::Object& AudioManager::CreateObject(Engine::Object* parent) {
    Engine::World* world = Engine::World::Current();
    // The build bracket must be closed by EndBuild on the way out, and both calls are skipped when
    // there is no world.
    if (world) world->BeginBuild();
    Engine::Object& root = Engine::Object::Create("AudioManager", parent);
    Engine::Object& sfx = Engine::Object::Create("SFX", &root);
    for (const char* name : EffectNames) {
        Engine::Object& object = Engine::Object::Create(name, &sfx);
        object.Add<AudioSource>(AudioClip::LoadEffect(AssetPaths::Path(std::string("sounds/") + name + ".ogg")));
    }
    Engine::Object& music = Engine::Object::Create("Music", &root);
    for (const char* name : MusicNames) {
        Engine::Object& object = Engine::Object::Create(name, &music);
        object.Add<AudioSource>(AudioClip::LoadMusic(AssetPaths::Path(std::string("sounds/") + name + ".ogg")), true);
    }
    // The manager is added after its child objects, because OnStart looks for "SFX" and "Music"
    // below its owner.
    root.Add<AudioManager>();
    if (world) world->EndBuild();
    return root;
}

void AudioManager::OnCreate() {
    AudioManager* current = instance().Get();
    if (!current) {
        instance() = Engine::Ref<AudioManager>(this);
    } else if (current != this) {
        // A second manager removes its whole object, sources included, and leaves the registered
        // one untouched.
        Owner().Destroy();
    }
    Owner().KeepAcrossScenes();
}

void AudioManager::OnStart() {
    // Until this has run both maps are empty: effects log an error and music requests do nothing.
    Register(Owner(), "SFX", soundAudioSources);
    Register(Owner(), "Music", musicAudioSources);
}

// The operation name only goes into the error message. A registered source that no longer exists
// is reported like an unknown name.
AudioSource* AudioManager::Effect(const std::string& clip, const char* operation) const {
    auto it = soundAudioSources.find(clip);
    AudioSource* source = it == soundAudioSources.end() ? nullptr : it->second.Get();
    if (!source) Services::Logger().Error(std::string("AudioManager.") + operation + ": no sound named " + clip);
    return source;
}

AudioSource* AudioManager::MusicSource(const std::string& clip) const {
    auto it = musicAudioSources.find(clip);
    return it == musicAudioSources.end() ? nullptr : it->second.Get();
}

void AudioManager::PlaySound(const std::string& clip) {
    // The volume goes along with the call, so the volume set on the source by PlayLoopingSound
    // isn't overwritten here.
    if (AudioSource* source = Effect(clip, "PlaySound")) source->PlayOneShot(Audio::SoundVolume());
}

void AudioManager::PlayLoopingSound(const std::string& clip) {
    if (AudioSource* source = Effect(clip, "PlayLoopingSound")) {
        source->SetLoop(true);
        source->SetVolume(Audio::SoundVolume());
        source->Play();
    }
}

void AudioManager::StopLoopingSound(const std::string& clip) {
    if (AudioSource* source = Effect(clip, "StopLoopingSound")) {
        source->Stop();
        source->SetLoop(false);
    }
}

void AudioManager::PlayMusic(const std::string& clip) {
    AudioSource* source = MusicSource(clip);
    if (!source) return;
    source->SetLoop(true);
    source->SetVolume(Audio::MusicVolume());
    source->Play(MusicFadeInSeconds);
    // The set holds each name once, however often the piece is started, and WatchScene makes sure
    // something reports the end of this scene.
    sceneMusic.insert(clip);
    WatchScene();
}

void AudioManager::PlayMusicIfNotPlaying(const std::string& clip) {
    AudioSource* source = MusicSource(clip);
    // A piece already playing is left alone, so a repeated request doesn't start the fade again.
    if (source && !source->IsPlaying()) PlayMusic(clip);
}

void AudioManager::StopMusic(const std::string& clip) {
    AudioSource* source = MusicSource(clip);
    if (!source) return;
    source->Stop();
    source->SetLoop(false);
    sceneMusic.erase(clip);
}

// Pausing leaves sceneMusic as it is, so a paused piece is still stopped when the scene is left.
void AudioManager::PauseAll() {
    for (auto& [name, source] : soundAudioSources) {
        if (source) source->Pause();
    }
    for (auto& [name, source] : musicAudioSources) {
        if (source) source->Pause();
    }
}

void AudioManager::ResumeAll() {
    for (auto& [name, source] : soundAudioSources) {
        if (source) source->UnPause();
    }
    for (auto& [name, source] : musicAudioSources) {
        if (source) source->UnPause();
    }
}

// PlayMusic reads the global volume only when it starts a piece; a later change reaches playing
// music through this call.
void AudioManager::UpdateMusic() {
    for (auto& [name, source] : musicAudioSources) {
        if (source && source->IsPlaying()) source->SetVolume(Audio::MusicVolume());
    }
}

void AudioManager::WatchScene() {
    // One watch is enough for all pieces started in a scene.
    if (sceneWatch) return;
    if (!Engine::World::Current()) return;
    Engine::Object& watch = Engine::Object::Create("AudioSceneWatch");
    watch.Add<SceneWatch>(*this);
    sceneWatch = Engine::Ref<Engine::Object>(&watch);
}

void AudioManager::SceneLeft() {
    // Cleared first so that the next PlayMusic creates a watch in the new scene.
    sceneWatch.Reset();
    std::set<std::string> stopping;
    // StopMusic erases from sceneMusic, so the loop walks a separate set; erasing from the set
    // being walked would invalidate its iterator.
    stopping.swap(sceneMusic);
    for (const std::string& name : stopping) StopMusic(name);
}
