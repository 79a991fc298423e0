// Fixture of the game-core tests: a fresh world, a temporary player data folder with the stores opened on it.
#pragma once

#include "platform/engine/base/Clock.h"
#include "support/DataFolderTest.h"

namespace coretest {

using CoreTest = wltest::DataFolderTest;

}  // namespace coretest
