#pragma once
// Who runs a remote call. All and AllBuffered run at once on the sender too; the buffered
// targets are replayed to players who join later (until the sender leaves or the object is
// destroyed). MasterClient reaches the master, the sender included when it is the master.
// A call to one player goes through NetworkView::CallTo.
namespace platform {

enum class CallTarget { All, Others, MasterClient, AllBuffered, OthersBuffered, AllViaServer };

}  // namespace platform
