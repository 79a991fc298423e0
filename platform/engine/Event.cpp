// The registry of every live event, so one call can clear their listeners.
#include "platform/engine/Event.h"

#include <algorithm>

namespace wl {
namespace {
// Never freed: static events may outlive any other static at exit.
std::vector<EventBase*>& Registry() {
    static auto* events = new std::vector<EventBase*>();
    return *events;
}
}  // namespace

EventBase::EventBase() { Registry().push_back(this); }

EventBase::~EventBase() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void EventBase::ClearAll() {
    auto events = Registry();
    for (EventBase* e : events) e->Clear();
}

}  // namespace wl
