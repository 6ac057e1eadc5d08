package org.json;

/** Thrown when a text is not the JSON value that was asked for. */
public class JSONException extends RuntimeException {
    private static final long serialVersionUID = 1L;

    public JSONException(String message) {
        super(message);
    }
}
