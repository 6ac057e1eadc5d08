#pragma once

namespace zrg {

/// The Android side of the callback registry's surface. It has no members: every slot lives in
/// ZRGSDKCallback, and nothing creates this class.
class ZRGSDKCallbackAndroid {
public:
    ZRGSDKCallbackAndroid() {}
};

}  // namespace zrg
