/*
 * Plans picture jobs by searching a folder for manifests and drawings. Manifest entries come first
 * and strike their sources from the list of drawings; what remains is baked under its own name.
 * Each job gets its SVG fully expanded during planning, so the key covers the final document and
 * the work itself touches no source file.
 */
#include "Pictures.h"

#include "Drawing.h"
#include "Painter.h"
#include "Store.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

namespace bake {
namespace {

// Pixels for each unit of a stated size: a width of 100 gives 200 pixels, and 4096 is the largest
// that fits.
constexpr int density = 2;
constexpr int longestSide = 8192;

// Removing first avoids a second attribute of the same name.
void set(pugi::xml_node element, const char* name, const std::string& value)
{
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

// The entry's size wins over the drawing's own, and an error points at whichever gave it. The
// negated test also turns away a NaN.
int pixels(const Node& entry, const char* name, const Node& drawing, const char* ownName)
{
    const bool overridden = entry.xml.attribute(name);
    const Node& giver = overridden ? entry : drawing;
    const double size = giver.number(overridden ? name : ownName) * density;
    if (!(size >= 1 && size <= longestSide))
        giver.fail("the size is out of range");
    return int(std::lround(size));
}

/// `entry` is the manifest's `<picture>`, or the drawing itself when it has none.
Job pictureJob(const Node& entry, const Node& drawing, const std::string& output)
{
    const fs::path path = output;
    // Comparing with the normal form rejects detours such as "a/../b.png"; a leading ".." survives
    // normalising and needs its own test.
    if (path.is_absolute() || path != path.lexically_normal() || output.starts_with(".."))
        entry.fail(output + " is not a plain path inside the assets");
    if (path.extension() != ".png" && path.extension() != ".jpg")
        entry.fail(output + " is neither .png nor .jpg");
    const Format format = path.extension() == ".png" ? Format::Png : Format::Jpeg;
    const int width = pixels(entry, "w", drawing, "width");
    const int height = pixels(entry, "h", drawing, "height");

    pugi::xml_document document;
    expandDrawing(drawing, document);
    const auto root = document.document_element();
    for (const char* name : {"viewBox", "class"})
        if (entry.xml.attribute(name))
            set(root, name, entry.attribute(name));
    // Without a viewBox a new width and height would not scale the content. A 100 by 50 drawing
    // gets "0 0 100 50", in its own units.
    if (!root.attribute("viewBox"))
        set(root, "viewBox", "0 0 " + drawing.required("width") + " " + drawing.required("height"));
    set(root, "width", std::to_string(width));
    set(root, "height", std::to_string(height));

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    std::string svg = std::move(text).str();
    // The document already carries its pixel size, so equal keys mean equal size, content, format
    // and painter.
    std::string key = digest(painterVersion() + path.extension().string() + svg);
    // The closure holds values only and no Node, because sources belong to the planning thread.
    return {output, entry.place(), std::move(key),
            [=, svg = std::move(svg)] { return paint(svg, width, height, format); }};
}

bool isSharedMaterial(const fs::path& relative)
{
    return std::ranges::any_of(relative, [](const fs::path& step) { return step.string().starts_with('_'); });
}

} // namespace

std::vector<Job> planPictures(const fs::path& folder, const Selection& selected)
{
    // Sorted sets make the order of jobs independent of the order in which the folder is listed.
    std::set<fs::path> manifests, drawings;
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        const fs::path path = file.path().lexically_normal();
        if (path.filename() == "bake.xml")
            manifests.insert(path);
        else if (path.extension() == ".svg" && !isSharedMaterial(file.path().lexically_relative(folder)))
            drawings.insert(path);
    }

    std::vector<Job> jobs;
    for (const auto& manifest : manifests)
        Node::rootOf(manifest).forEachChild([&](const Node& entry) {
            if (!entry.is("picture"))
                entry.fail("a manifest holds only <picture> and <each>");
            const fs::path source = entry.file("src");
            // Struck out even when the output is not selected, or the drawing would also be baked
            // under its own name. Both paths are in normal form, so they match.
            drawings.erase(source);
            if (const std::string output = entry.required("out"); selected(output))
                jobs.push_back(pictureJob(entry, Node::rootOf(source, entry.parameters()), output));
        });
    for (const auto& path : drawings)
        if (const std::string output = path.lexically_relative(folder).replace_extension(".png"); selected(output)) {
            const Node drawing = Node::rootOf(path);
            jobs.push_back(pictureJob(drawing, drawing, output));
        }
    return jobs;
}

} // namespace bake
