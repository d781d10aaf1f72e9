#pragma once
// The offer-wall link: opens the offer-wall page of the player in the browser. The page's base
// address comes from ServiceKeys ("OFFERWALL_URL"); without it nothing opens.
class TovrinsHelper {
 public:
  static constexpr int DefaultId = 1529;
  static constexpr const char* LinkKey = "TovrinId";
  static constexpr const char* OffersPath = "/offers/{}/{}";
  static void Open();
};
