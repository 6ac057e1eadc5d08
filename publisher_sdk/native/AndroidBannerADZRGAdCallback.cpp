/*
 * Turns a banner's load and show failures into gated debug lines; no registered callback runs, and
 * other reports keep the base class's log-only handling.
 */
#include "publisher_sdk/native/AndroidBannerADZRGAdCallback.h"

#include "publisher_sdk/native/ZRGListenerLog.h"

namespace zrg {

void AndroidBannerADZRGAdCallback::onLoadFail(std::int32_t code, const std::string& msg) {
    ZRGListenerLog::CodeAndMessage("Banner onLoadFail: ", code, msg);
}

void AndroidBannerADZRGAdCallback::onShowFail(std::int32_t code, const std::string& msg) {
    ZRGListenerLog::CodeAndMessage("Banner onShowFail: ", code, msg);
}

}  // namespace zrg
