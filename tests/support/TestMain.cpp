// main() for the tests that need no widgets.
#include "TestHome.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    pelm::test::UseTemporaryHomes();
    return RUN_ALL_TESTS();
}
