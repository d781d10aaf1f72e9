#pragma once
// What the shop registers with the program: the resets of its static hubs.
namespace ShopModule {
void Register();
}
