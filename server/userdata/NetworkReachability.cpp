#include "server/userdata/NetworkReachability.h"

namespace {
bool reachable = true;
// Here, not in the header: this file is then always linked with its callers.
}  // namespace

bool NetworkReachability::IsReachable() { return reachable; }
void NetworkReachability::SetReachable(bool value) { reachable = value; }
void NetworkReachability::ResetForTests() { reachable = true; }
