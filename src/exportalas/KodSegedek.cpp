/*
 * Builds the helper block of an exported program from the requested table entries, preceded by the
 * settings for real output.
 */
#include "exportalas/KodSegedek.h"

#include <vector>

#include "exportalas/KodSegedTabla.h"

namespace {

// Output follows table order, unknown names are ignored, and dependencies are not added: "str"
// calls normal_alak, so "valos" must be requested too.
std::string Osszerak(const std::vector<TSeged>& t, const std::set<std::string>& kellenek) {
  std::string ki;
  for (const TSeged& s : t)
    if (kellenek.count(s.Nev)) {
      ki += s.Kod;
      ki += "\n\n";
    }
  return ki;
}

}  // namespace

std::string PythonSegedek(const std::set<std::string>& kellenek, int tizJegyek, bool normalAlak) {
  std::string ki;
  // The Python "valos" entry reads both constants but does not define them.
  if (kellenek.count("valos"))
    ki += "TIZEDESJEGYEK = " + std::to_string(tizJegyek) + "  # a valós számok kiírásának tizedesjegyei\n" +
          "NORMALALAK = " + (normalAlak ? "True" : "False") + "\n\n\n";
  return ki + Osszerak(kPythonSegedek, kellenek);
}

std::string CppSegedek(const std::set<std::string>& kellenek, int tizJegyek, bool normalAlak) {
  std::string ki;
  if (kellenek.count("valos"))
    ki += "constexpr int TIZEDESJEGYEK = " + std::to_string(tizJegyek) + ";  // a valós számok kiírásának tizedesjegyei\n" +
          "constexpr bool NORMALALAK = " + (normalAlak ? "true" : "false") + ";\n\n";
  return ki + Osszerak(kCppSegedek, kellenek);
}
