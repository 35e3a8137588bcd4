#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace plotwerk {

/// The lengths of a dashed line in pixels, dash and gap in turn.
class DashPattern {
public:
    /// From its top byte down, `code` holds dash, gap, dash, gap. With a zero among them the pairs are added up.
    explicit DashPattern(int code) {
        const auto byte = [code](int index) {
            return static_cast<int>(static_cast<uint32_t>(code) >> 8 * index & 0xFF);
        };
        if (byte(3) && byte(2) && byte(1) && byte(0)) {
            lengths_ = {byte(3), byte(2), byte(1), byte(0)};
            count_ = 4;
        } else {
            lengths_ = {byte(3) + byte(1), byte(2) + byte(0)};
            count_ = lengths_[0] && lengths_[1] ? 2 : 0;
        }
    }

    bool isSolid() const { return count_ == 0; }
    std::span<const int> lengths() const { return {lengths_.data(), count_}; }

private:
    std::array<int, 4> lengths_;
    size_t count_;
};

}  // namespace plotwerk
