// Removes an effect object after a delay.
#include "ui/DestroyAfter.h"

#include "platform/engine/Engine.h"

DestroyAfter::DestroyAfter() { RegisterMethod("DestroyObject", [this] { wl::Destroy(gameObject()); }); }

void DestroyAfter::Start() { Invoke("DestroyObject", timeToDestroy); }
