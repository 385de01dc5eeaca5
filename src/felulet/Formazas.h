#pragma once
// Message formatting with "%s" and "%d", the placeholders the system's
// messages use. Arguments are taken in order; texts are inserted as they are
// (internal codes stay internal codes).
#include <string>
#include <string_view>
#include <type_traits>

namespace formazas_detail {
inline void Hozzafuz(std::string& out, std::string_view s) { out += s; }
inline void Hozzafuz(std::string& out, const std::string& s) { out += s; }
inline void Hozzafuz(std::string& out, const char* s) { out += s; }
inline void Hozzafuz(std::string& out, char c) { out.push_back(c); }
template <class T>
  requires std::is_integral_v<T>
void Hozzafuz(std::string& out, T v) {
  out += std::to_string(v);
}
void Kovetkezo(std::string& out, std::string_view& fmt);
}  // namespace formazas_detail

// Fmt("A(z) %d. sor hibás! ", 3). A "%%" writes one "%".
template <class... Args>
std::string Fmt(std::string_view fmt, const Args&... args) {
  std::string out;
  out.reserve(fmt.size() + 16);
  ((formazas_detail::Kovetkezo(out, fmt), formazas_detail::Hozzafuz(out, args)), ...);
  formazas_detail::Kovetkezo(out, fmt);
  out += fmt;
  return out;
}
