// The busy spinner.
#include "ui/LoadingSpinner.h"

#include "platform/engine/Transform.h"

// Turns the object about Z by spinSpeed per frame while spin is set.
void LoadingSpinner::Update() {
    if (spin) transform()->SetLocalEulerZ(transform()->localEulerZ() + spinSpeed);
}
