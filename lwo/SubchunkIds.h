#pragma once

namespace morvane {

// The ID of the surface subchunk that holds the specularity, written as its
// characters so that the one place naming it is this constant.
inline constexpr char kSpecularityId[5] = {'S', 'P', 'E', 'C', '\0'};

}  // namespace morvane
