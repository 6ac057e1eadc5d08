#pragma once

namespace zrg {

/// The iOS side of the callback registry's surface. It has no members: every slot lives in
/// ZRGSDKCallback, and nothing creates this class.
class ZRGSDKCallbackIOS {
public:
    ZRGSDKCallbackIOS() {}
};

}  // namespace zrg
