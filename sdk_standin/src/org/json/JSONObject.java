package org.json;

/**
 * The phone platform's JSON object, as far as the bridge uses it: made from a JSON object text,
 * which it checks, and printed back as that text. The desktop JDK has no such class.
 */
public class JSONObject {
    private final String text;

    public JSONObject(String source) {
        if (source == null) throw new NullPointerException("JSON text is null");
        Reader reader = new Reader(source);
        reader.skipSpace();
        if (reader.peek() != '{') throw reader.error("a JSON object must begin with '{'");
        reader.value();
        reader.skipSpace();
        if (!reader.atEnd()) throw reader.error("text after the JSON object");
        text = source.trim();
    }

    @Override
    public String toString() {
        return text;
    }

    /** Checks one JSON value at a time, by recursive descent. */
    private static final class Reader {
        private final String source;
        private int at;

        Reader(String source) {
            this.source = source;
        }

        boolean atEnd() { return at >= source.length(); }
        char peek() { return atEnd() ? '\0' : source.charAt(at); }

        void skipSpace() {
            while (!atEnd() && " \t\r\n".indexOf(source.charAt(at)) >= 0) ++at;
        }

        JSONException error(String what) {
            return new JSONException(what + " at character " + at + " of " + source);
        }

        void expect(char wanted) {
            skipSpace();
            if (peek() != wanted) throw error("expected '" + wanted + "'");
            ++at;
        }

        void value() {
            skipSpace();
            char first = peek();
            if (first == '{') members('}', true);
            else if (first == '[') members(']', false);
            else if (first == '"') string();
            else if (source.startsWith("true", at)) at += 4;
            else if (source.startsWith("false", at)) at += 5;
            else if (source.startsWith("null", at)) at += 4;
            else number();
        }

        void members(char close, boolean named) {
            ++at;
            skipSpace();
            if (peek() == close) {
                ++at;
                return;
            }
            while (true) {
                if (named) {
                    skipSpace();
                    string();
                    expect(':');
                }
                value();
                skipSpace();
                if (peek() == close) {
                    ++at;
                    return;
                }
                expect(',');
            }
        }

        void string() {
            if (peek() != '"') throw error("expected a string");
            ++at;
            while (!atEnd() && source.charAt(at) != '"') at += source.charAt(at) == '\\' ? 2 : 1;
            if (atEnd()) throw error("unterminated string");
            ++at;
        }

        void number() {
            int start = at;
            while (!atEnd() && "+-0123456789.eE".indexOf(source.charAt(at)) >= 0) ++at;
            try {
                Double.parseDouble(source.substring(start, at));
            } catch (NumberFormatException notANumber) {
                throw error("expected a JSON value");
            }
        }
    }
}
