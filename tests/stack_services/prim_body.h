// A primitive body as call control lays it out for network signalling:
// one offset byte per slot, then each instance on a 4-byte boundary after
// its link byte; the padding keeps the buffer's fill of 255.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace stack_test {

class prim_body {
public:
    using bytes = std::vector<uint8_t>;
    explicit prim_body(uint8_t area) : b_(area, 0) {}
    prim_body& add(uint8_t slot, const bytes& values)
    {
        pad();
        b_[slot] = uint8_t(b_.size());
        b_.push_back(0);
        for (uint8_t v : values) b_.push_back(v);
        return *this;
    }
    // An element without value bytes (sending complete).
    prim_body& flag(uint8_t slot)
    {
        pad();
        b_[slot] = uint8_t(b_.size());
        return *this;
    }
    operator bytes() const { return b_; }

private:
    void pad()
    {
        while (b_.size() % 4) b_.push_back(0xFF);
    }
    bytes b_;
};

} // namespace stack_test
