#pragma once
// The title's transfer flows on the game's data-transfer component: the
// pending code of this device's state file, cancelling it, redeeming
// another device's code and a fresh code for a new start.
namespace LocalApplication::TitleTransferHooks {

// Fills the title's transfer hooks.
void Fill();

}  // namespace LocalApplication::TitleTransferHooks
