#include "publisher_sdk/native/Analytics.h"

#include <cxxabi.h>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "platform/java/JavaClass.h"
#include "platform/java/JavaError.h"
#include "platform/log/Log.h"

namespace zrg {
namespace {

constexpr const char* kUnknownTypeBefore = "Cannot convert ";
constexpr const char* kUnknownTypeAfter = " to a Java object, skip.";
constexpr const char* kNestedPreProperty = "A pre-property value is an object or array: ignored";

std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

platform::JavaObject Make(const char* javaClass, const platform::JavaValue& value) {
    return platform::JavaClass::Find(javaClass).New({value});
}

}  // namespace

platform::JavaMap Analytics::ToJavaHashMap(const std::map<std::string, std::string>& dic) {
    platform::JavaMap map = platform::JavaMap::Create();
    for (const auto& [key, value] : dic) map.Put(key, value);
    return map;
}

platform::JavaMap Analytics::ToJavaHashMap(const std::map<std::string, std::any>& dic) {
    platform::JavaMap map = platform::JavaMap::Create();
    for (const auto& [key, value] : dic) {
        const platform::JavaObject converted = ToJavaObject(value);
        if (converted) map.Put(key, converted);
    }
    return map;
}

platform::JavaObject Analytics::ToJavaObject(const std::any& obj) {
    if (!obj.has_value()) return {};
    const std::type_info& type = obj.type();
    if (type == typeid(std::int32_t)) return Make(kIntegerClass, std::any_cast<std::int32_t>(obj));
    if (type == typeid(std::int64_t)) return Make(kLongClass, std::any_cast<std::int64_t>(obj));
    if (type == typeid(float)) return Make(kFloatClass, std::any_cast<float>(obj));
    if (type == typeid(double)) return Make(kDoubleClass, std::any_cast<double>(obj));
    if (type == typeid(std::string)) return Make(kTextClass, std::any_cast<const std::string&>(obj));
    if (type == typeid(bool)) return Make(kIntegerClass, std::int32_t{std::any_cast<bool>(obj) ? 1 : 0});
    platform::Log::Info(kUnknownTypeBefore + TypeName(type) + kUnknownTypeAfter);
    return {};
}

platform::JavaList Analytics::ToJavaList(const std::vector<std::string>& list) {
    platform::JavaList javaList = platform::JavaList::Create();
    for (const std::string& element : list) javaList.Add(element);
    return javaList;
}

platform::JavaObject Analytics::AndroidJavaJsonObject(const platform::JsonNode& jSONObject) {
    return Make(kJsonObjectClass, jSONObject.Print());
}

std::optional<platform::JsonNode> Analytics::jsonObjectFromJava(
    const platform::JavaObject& androidJavaJsonObject) {
    if (!androidJavaJsonObject) throw platform::JavaError("jsonObjectFromJava: the Java JSON object is null");
    const std::string text = androidJavaJsonObject.Call<std::string>(kJsonTextMethod);
    platform::Result<platform::JsonNode> node =
        platform::JsonNode::Parse(text, "the Java JSON object's text");
    if (!node || node->GetKind() == platform::JsonNode::Kind::Null) return std::nullopt;
    if (!node->IsObject()) {
        throw platform::JavaError("jsonObjectFromJava: the JSON text of the Java " +
                                  androidJavaJsonObject.ClassName() +
                                  " is not an object: " + text.substr(0, 80));
    }
    return std::move(node).value();
}

void Analytics::RegisterPreProperties(const platform::JsonNode& jsonObject) {
    for (const auto& [name, value] : jsonObject.Members()) {
        const platform::JsonNode::Kind kind = value.GetKind();
        if (kind == platform::JsonNode::Kind::Object || kind == platform::JsonNode::Kind::Array) {
            platform::Log::Error(kNestedPreProperty, name);
        }
    }
}

std::optional<platform::JsonNode> Analytics::GetPreProperties() { return std::nullopt; }

}  // namespace zrg
