#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/formats/JsonNode.h"
#include "platform/java/JavaList.h"
#include "platform/java/JavaMap.h"
#include "platform/java/JavaObject.h"

namespace zrg {

/// Turns C++ values into Java objects for calls through the Java bridge, and Java JSON objects
/// back into JSON object nodes. Every Java object returned is a new handle the caller owns.
/// Bridge failures (platform::JavaError) reach the caller: nothing here catches.
class Analytics {
public:
    Analytics() = default;

    /// A java.util.HashMap with one put per pair, keys and values as Java strings.
    static platform::JavaMap ToJavaHashMap(const std::map<std::string, std::string>& dic);
    /// A java.util.HashMap with one put per pair whose value ToJavaObject converts.
    static platform::JavaMap ToJavaHashMap(const std::map<std::string, std::any>& dic);
    /// An Integer, Long, Float, Double or String made from a value of exactly that C++ type
    /// (std::int32_t, std::int64_t, float, double, std::string); a bool becomes the Integer 1 or
    /// 0. Any other type gives the null object after an information log naming the type; an
    /// empty value gives the null object without a log.
    static platform::JavaObject ToJavaObject(const std::any& obj);
    /// A java.util.ArrayList of the texts, in order.
    static platform::JavaList ToJavaList(const std::vector<std::string>& list);

    /// An org.json.JSONObject made from the node's JSON text.
    static platform::JavaObject AndroidJavaJsonObject(const platform::JsonNode& jSONObject);
    /// The object node of the Java object's JSON text (its toString()); none when the text is
    /// no JSON value or the JSON null. Throws JavaError for a null object or a JSON text that is
    /// not an object (an array, a number, a text, a bool).
    static std::optional<platform::JsonNode> jsonObjectFromJava(
        const platform::JavaObject& androidJavaJsonObject);

    /// Logs an error for each value that is an object or an array. There are no pre-properties
    /// on this platform: nothing is kept.
    static void RegisterPreProperties(const platform::JsonNode& jsonObject);
    /// Always none: nothing is kept.
    static std::optional<platform::JsonNode> GetPreProperties();
    static void ClearPreProperties() {}
    static void UnregisterPreProperty(const std::string& /*propertyName*/) {}
    static void SetFirstLaunchEvent(const std::vector<std::string>& /*trackID*/) {}
    static void EventObject(const std::string& /*eventID*/, const std::map<std::string, std::any>& /*dict*/) {
    }

    static constexpr const char* kIntegerClass = "java.lang.Integer";
    static constexpr const char* kLongClass = "java.lang.Long";
    static constexpr const char* kFloatClass = "java.lang.Float";
    static constexpr const char* kDoubleClass = "java.lang.Double";
    static constexpr const char* kTextClass = "java.lang.String";
    static constexpr const char* kJsonObjectClass = "org.json.JSONObject";
    static constexpr const char* kJsonTextMethod = "toString";
};

}  // namespace zrg
