#pragma once

namespace ads {

inline constexpr const char* kObjectName = "AdManager-System";

// Start hook: makes the persistent ads object once, unless there is one: the
// facade, the adapter chosen by the service settings ("local": the mobile
// ads adapter over the local network; "none": no network) with its
// controllers, the second adapter, and the test-ad overlay on its canvas.
void CreateInstance();

}  // namespace ads
