#pragma once
// Owning wrappers for Win32 handles. Each handle kind names its own empty value (a file handle
// is empty at INVALID_HANDLE_VALUE, most others at NULL) and how it is closed.
#include <windows.h>

#include <utility>

namespace zevo {

template <typename Traits>
class UniqueResource {
 public:
  using Type = typename Traits::Type;

  UniqueResource() = default;
  explicit UniqueResource(Type value) : value_(value) {}
  ~UniqueResource() { reset(); }
  UniqueResource(const UniqueResource&) = delete;
  UniqueResource& operator=(const UniqueResource&) = delete;
  UniqueResource(UniqueResource&& other) noexcept : value_(other.release()) {}
  UniqueResource& operator=(UniqueResource&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }

  Type get() const { return value_; }
  explicit operator bool() const { return value_ != Traits::Empty(); }
  [[nodiscard]] Type release() { return std::exchange(value_, Traits::Empty()); }
  void reset(Type value = Traits::Empty()) {
    const Type old = std::exchange(value_, value);
    if (old != Traits::Empty()) Traits::Close(old);
  }

 private:
  Type value_ = Traits::Empty();
};

namespace handle_traits {
template <typename T, typename Fn, Fn close>
struct NullEmpty {
  using Type = T;
  static Type Empty() { return nullptr; }
  static void Close(Type value) { close(value); }
};
struct File {
  using Type = HANDLE;
  static Type Empty() { return INVALID_HANDLE_VALUE; }
  static void Close(Type value) { ::CloseHandle(value); }
};
struct RegistryKey {
  using Type = HKEY;
  static Type Empty() { return nullptr; }
  static void Close(Type value) { ::RegCloseKey(value); }
};
}  // namespace handle_traits

using UniqueHandle =
    UniqueResource<handle_traits::NullEmpty<HANDLE, decltype(&::CloseHandle), &::CloseHandle>>;
using UniqueFile = UniqueResource<handle_traits::File>;
using UniqueRegistryKey = UniqueResource<handle_traits::RegistryKey>;
using UniqueIcon =
    UniqueResource<handle_traits::NullEmpty<HICON, decltype(&::DestroyIcon), &::DestroyIcon>>;
using UniqueMenu =
    UniqueResource<handle_traits::NullEmpty<HMENU, decltype(&::DestroyMenu), &::DestroyMenu>>;
using UniqueBrush =
    UniqueResource<handle_traits::NullEmpty<HBRUSH, decltype(&::DeleteObject), &::DeleteObject>>;
using UniqueFont =
    UniqueResource<handle_traits::NullEmpty<HFONT, decltype(&::DeleteObject), &::DeleteObject>>;
using UniqueBitmap =
    UniqueResource<handle_traits::NullEmpty<HBITMAP, decltype(&::DeleteObject), &::DeleteObject>>;

}  // namespace zevo
