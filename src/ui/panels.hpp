#pragma once

#include <string>

#include "engine/scene/node.hpp"

namespace quorvane::Calculator {

/// Pops a hidden window open; it is shown at the end of this frame. The dungeon window drops in instead.
void OnPanel(Node panel);
/// Shrinks a window and then hides it. The dungeon window rises away instead.
void OffPanel(Node panel);
bool SpecialOnPanel(Node panel);
/// The pop and the shrink, for any object.
void UpSizingAndSetActiveTrueObject(Node object);
void DownSizingAndSetActiveFalseObject(Node object);

/// The cover with the spinner, for as long as the server is asked.
void OnLoadingPanel();
void OffLoadingPanel();
/// An invisible cover that stops the pointer.
void OnBlockPanel();
void OffBlockPanel();

void OnDialogPanel();
void OffDialogPanel();

/// Opens the window for long texts.
void LoadBigPanel(std::string title, std::string contents);

}  // namespace quorvane::Calculator

/// The routines behind the calls above. Run them on the shared runner.
namespace quorvane::SetActiver {

Routine OnUpSizeEffect(Node what);
Routine DownSizingEffect(Node what, bool speedy = false);
/// Shrinks a shown object and grows a hidden one, without a sound.
Routine OnOffSizeEffect(Node what, float scale = 1);
/// Each is refused while either runs.
Routine DropEffect(Node what);
Routine RiseEffect(Node what);
/// Glides the lists of the windows that have long ones back to their start.
void ResetScroll(Node what);

}  // namespace quorvane::SetActiver
