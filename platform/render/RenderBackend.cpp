// RenderBackend: the out-of-line destructor anchors the interface's vtable here.
#include "platform/render/RenderBackend.h"

namespace wl {

RenderBackend::~RenderBackend() {
    if (current_ == this) current_ = nullptr;
}

}  // namespace wl
