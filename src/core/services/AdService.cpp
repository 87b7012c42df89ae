/*
 * Keeps one process-wide service; Current lends a non-owning pointer, null until Install supplies
 * one.
 */
#include "core/services/AdService.h"

#include <utility>

namespace {

std::shared_ptr<AdService> installed;

}  // namespace

AdService* AdService::Current() { return installed.get(); }

void AdService::Install(std::shared_ptr<AdService> service) { installed = std::move(service); }
