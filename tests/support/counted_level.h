// A level line that counts how often it is asked for its y, to show how far a painter steps along it.
#pragma once

#include "draw/line_obj.h"

namespace plotwerk::test {

class CountedLevel final : public LineObj {
public:
    explicit CountedLevel(double y) : y_(y) {}

    double getY(double /*x*/) override {
        ++calls;
        return y_;
    }

    int calls = 0;

private:
    double y_;
};

}  // namespace plotwerk::test
