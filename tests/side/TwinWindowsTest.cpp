#include "TwinFixture.h"
