#include <gmock/gmock.h>

#include "harness/virtual_host.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const trig::OffscreenApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
