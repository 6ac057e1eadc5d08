/*
 * Builds the default table on the first call and hands every caller the same map.
 */
#include "publisher_sdk/facade/ZRGParams.h"

#include "publisher_sdk/enums/ZRGEnumText.h"

namespace zrg {

const std::map<std::string, std::int32_t>& ZRGParams::DefaultParams() {
    static const std::map<std::string, std::int32_t> params{{ZRGEnumText::Name(ZRGParamKey::UserGroup), 0}};
    return params;
}

}  // namespace zrg
