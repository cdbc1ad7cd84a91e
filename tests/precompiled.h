// What the test programs precompile: the sources' common headers and
// GoogleTest, with QTest where the program reaches it.
#pragma once

#include <gtest/gtest.h>

#include "cmake/precompiled.h"
#if __has_include(<QTest>)
#include <QTest>
#endif
