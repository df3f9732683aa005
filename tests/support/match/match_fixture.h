#pragma once

#include <gmock/gmock.h>

#include "services/core/core_services.h"
#include "support/core/test_device.h"

namespace spades::test {

/// A fresh device and settings: all that the model and the computer players need.
class MatchFixture : public testing::Test {
protected:
    TestDevice device;
    CoreServices services;
};

}  // namespace spades::test
