// SPDX-License-Identifier: MIT
#pragma once
// EXPECT_THROW_MSG(statement, Exception, message): GoogleTest's EXPECT_THROW
// that also checks the exception's what() text. A statement that throws
// nothing fails the test; one that throws another type fails it too (the
// exception leaves the test).

#include <string>

#include <gtest/gtest.h>

#define EXPECT_THROW_MSG(statement, Exception, message)                                  \
  do {                                                                                   \
    try {                                                                                \
      statement;                                                                         \
      ADD_FAILURE() << #statement << " threw nothing; expected " << #Exception;          \
    } catch (const Exception& thrown) {                                                  \
      EXPECT_EQ(std::string(thrown.what()), std::string(message)) << "from " #statement; \
    }                                                                                    \
  } while (false)
