#pragma once

namespace plotwerk {

/// Finds the area of an HTML image map under a point, and tells that area's fields: "path", the query fields of its
/// link in lower case, "coords" and "title". A field that occurs twice has its values joined by the character 31.
/// Returned texts last until a field of another area is asked for.
class ImageMapHandler {
public:
    /// Every piece of the text that ends in a ">" outside the quoted values of its tag counts as an area. A null text
    /// has none.
    static ImageMapHandler* create(const char* imageMap);
    virtual ~ImageMapHandler() = default;
    void destroy() { delete this; }

    /// The number, from 1, of the first area that contains the point; 0 for none. In a map of more than 200 areas
    /// the previous hit wins while it contains the point.
    virtual int getHotSpot(int x, int y) = 0;

    // Of the area that was hit last; null without one, or without such a field.
    virtual const char* getKey(int index) = 0;
    virtual const char* getValue(int index) = 0;
    /// The key's case does not matter.
    virtual const char* getValue(const char* key) = 0;
};

}  // namespace plotwerk
