// NPCCarSpawner: the first cars one by one, then one new car for each that arrives.
#include "story/NPCCarSpawner.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/base/Statics.h"
#include "story/NPCCarController.h"

using namespace wl;

namespace {
// Keeps cars coming: Awake starts a coroutine that makes the first ones spawnDelay seconds apart,
// and SpawnCar is also called by each arriving car for its successor. Every car uses the first
// template and the first path.
wl::StaticReset reset{[] { NPCCarSpawner::Instance = nullptr; }};
}

void NPCCarSpawner::Awake() {
    Instance = this;
    StartCoroutine(SpawnAtStart());
}

void NPCCarSpawner::OnDestroy() {
    if (Instance.Get() == this) Instance = nullptr;
}

Routine NPCCarSpawner::SpawnAtStart() {
    for (int i = 0; i < spawnCarsAtStart; ++i) {
        SpawnCar();
        co_await WaitForSeconds{spawnDelay};
    }
}

void NPCCarSpawner::SpawnCar() {
    if (cars.empty() || paths.empty() || !cars[0] || !paths[0].startPoint) return;
    GameObject* car = Instantiate(cars[0], carParent ? carParent.Get() : transform());
    if (!car) return;
    car->transform()->SetPosition(paths[0].startPoint->position());
    car->transform()->SetLocalEulerZ(0);
    // The driver takes its facing and direction from the path in its own Start, so the path is
    // handed over here.
    if (auto* driver = car->GetComponent<NPCCarController>()) driver->path = paths[0];
}
