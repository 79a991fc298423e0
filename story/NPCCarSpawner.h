// NPCCarSpawner: the street backgrounds' passing cars: a few placed at the start, and each car that reaches
// its path's end replaced by a new one at the start. Decoration only.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Resources.h"

class NPCCarSpawner : public wl::Behaviour {
public:
    struct MovePath {
        wl::Ref<wl::Transform> startPoint;
        wl::Ref<wl::Transform> endPoint;
    };

    static inline wl::Ref<NPCCarSpawner> Instance;

    // Scene data.
    std::vector<wl::TemplateRef> cars;
    std::vector<MovePath> paths;
    int spawnCarsAtStart = 3;
    float spawnDelay = 2;
    wl::Ref<wl::Transform> carParent;  // where the cars are made (the street's layer)

    void SpawnCar();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    wl::Routine SpawnAtStart();
};
