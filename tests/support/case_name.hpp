#pragma once
// Names parameterised test cases after the `name` field of their case struct.
#include <gtest/gtest.h>

#include <string>

namespace qw::test {

struct CaseName {
    template <class T>
    std::string operator()(const ::testing::TestParamInfo<T>& p) const {
        return std::string(p.param.name);
    }
};

}  // namespace qw::test
