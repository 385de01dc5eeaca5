#pragma once
// The upper halves of the AVX registers, cleared before the interpreter goes
// on after the window's own work. Drawing and text layout code of the
// libraries can leave them marked in use; the interpreter's SSE code then
// pays for every instruction until they are cleared (a run of real
// arithmetic took a fifth longer in the window than in brevio-cli). A no-op
// on a processor without AVX or of another kind.
void VektorAllapotTisztitas();

// Clears them when the scope ends: for the interface calls that do window work.
class TVektorTisztito {
 public:
  TVektorTisztito() = default;
  TVektorTisztito(const TVektorTisztito&) = delete;
  TVektorTisztito& operator=(const TVektorTisztito&) = delete;
  ~TVektorTisztito() { VektorAllapotTisztitas(); }
};
