// The UI sources the render benches measure, compiled into them: a bench links only wl_render.
#pragma once

#include "platform/ui/Canvas.cpp"
#include "platform/ui/Graphic.cpp"
#include "platform/ui/Image.cpp"
#include "platform/ui/RichText.cpp"
#include "platform/ui/Text.cpp"
