#include "board/custom_int3.h"

#include "engine/base/format.h"

namespace Save::Structs {

namespace {

std::int32_t Wrap(std::uint32_t v) {
    return static_cast<std::int32_t>(v);
}
std::uint32_t U(std::int32_t v) {
    return static_cast<std::uint32_t>(v);
}

}  // namespace

CustomInt3 CustomInt3::operator+(const CustomInt3& o) const {
    return {Wrap(U(x) + U(o.x)), Wrap(U(y) + U(o.y)), Wrap(U(z) + U(o.z))};
}

CustomInt3 CustomInt3::operator-(const CustomInt3& o) const {
    return {Wrap(U(x) - U(o.x)), Wrap(U(y) - U(o.y)), Wrap(U(z) - U(o.z))};
}

CustomInt3 CustomInt3::operator+(const eng::Int2& o) const {
    return {Wrap(U(x) + U(o.x)), Wrap(U(y) + U(o.y)), z};
}

CustomInt3 CustomInt3::operator-(const eng::Int2& o) const {
    return {Wrap(U(x) - U(o.x)), Wrap(U(y) - U(o.y)), z};
}

std::int32_t CustomInt3::Hash() const {
    return Wrap(U(x) * 961u + U(y) * 31u + U(z) + 506447u);
}

std::string CustomInt3::ToString() const {
    return eng::Format("x: {0} y: {1} z: {2}", x, y, z);
}

}  // namespace Save::Structs
