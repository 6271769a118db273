// The user's profile on Linux: the file win.ini in the library's folder, read as Windows reads it.
#include "platform/platform.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace quendo::platform {
namespace {

constexpr std::size_t nowhere = std::string_view::npos;

std::string profilePath() {
    const std::string library = moduleFileName();
    return library.empty() ? "" : library.substr(0, library.rfind('/')) + "/win.ini";
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(space), text.size()));
    return text.substr(0, text.find_last_not_of(space) + 1);
}

bool isSameName(std::string_view first, std::string_view second) {
    std::string names[] = {std::string(first), std::string(second)};
    for (std::string& name : names) makeUpperCase(name);
    return names[0] == names[1];
}

/// A line "key=value"; its views point into the profile's text.
struct Entry {
    std::string_view line;

    bool hasValue() const { return line.find('=') != nowhere; }
    std::string_view key() const { return trimmed(line.substr(0, line.find('='))); }
    std::string_view value() const { return hasValue() ? trimmed(line.substr(line.find('=') + 1)) : ""; }
};

struct Section {
    std::string_view heading;  // its line "[name]"; empty when the profile has no such section
    std::vector<Entry> entries;
};

/// The first section of that name, without its empty lines and comments.
Section findSection(std::string_view profile, std::string_view name) {
    Section section;
    while (!profile.empty()) {
        const std::size_t length = std::min(profile.find('\n'), profile.size() - 1) + 1;
        const std::string_view line = trimmed(profile.substr(0, length));
        profile.remove_prefix(length);
        const bool isInside = !section.heading.empty();
        if (line.starts_with('[')) {
            if (isInside) break;
            if (isSameName(trimmed(line.substr(1, line.find(']') - 1)), name)) section.heading = line;
        } else if (isInside && !line.empty() && !line.starts_with(';')) {
            section.entries.push_back({line});
        }
    }
    return section;
}

const Entry* findEntry(const Section& section, std::string_view key) {
    for (const Entry& entry : section.entries) {
        if (isSameName(entry.key(), key)) return &entry;
    }
    return nullptr;
}

std::string_view unquoted(std::string_view value) {
    const bool isQuoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

/// The profile with one value set; every other line stays as it is.
std::string withValue(std::string profile, const std::string& sectionName, const std::string& key,
                      const std::string& value) {
    const std::string lineEnd = profile.find("\r\n") == nowhere ? "\n" : "\r\n";
    const Section section = findSection(profile, sectionName);
    if (const Entry* entry = findEntry(section, key)) {
        const std::string line = std::string(entry->key()) + "=" + value;
        return profile.replace(entry->line.data() - profile.data(), entry->line.size(), line);
    }
    const std::string newLine = lineEnd + key + "=" + value;
    if (!section.heading.empty()) {
        return profile.insert(section.heading.data() - profile.data() + section.heading.size(), newLine);
    }
    if (!profile.ends_with('\n')) profile += lineEnd;
    return profile + "[" + sectionName + "]" + newLine + lineEnd;
}

/// Writes a new file beside the old one and renames it, so that a failure at any point leaves the old one whole.
void replaceFile(const std::string& path, std::string_view contents) {
    std::array<char, PATH_MAX> target{};  // where `path` leads, if it is a link
    struct stat old {};
    if (!realpath(path.c_str(), target.data()) || stat(target.data(), &old) != 0) return;
    std::string draft = std::string(target.data()) + ".XXXXXX";
    const int file = mkostemp(draft.data(), O_CLOEXEC);
    if (file < 0) return;
    const bool isWritten = write(file, contents.data(), contents.size()) == std::ssize(contents) &&
                           fchmod(file, old.st_mode) == 0 && fsync(file) == 0;
    const bool isClosed = close(file) == 0;
    if (!isWritten || !isClosed || std::rename(draft.c_str(), target.data()) != 0) unlink(draft.c_str());
}

}  // namespace

std::string readProfileSection(const char* section, std::size_t room) {
    const std::string profile = readFile(profilePath()).value_or("");
    std::string block;
    for (const Entry& entry : findSection(profile, section).entries) {
        block.append(entry.key()).append(entry.hasValue() ? "=" : "").append(entry.value()).push_back('\0');
    }
    return block.substr(0, room - 2);  // Windows keeps two bytes for the ends of the last entry and of the block
}

std::string readProfileString(const char* section, const char* key, const char* fallback, std::size_t room) {
    const std::string profile = readFile(profilePath()).value_or("");
    const Section found = findSection(profile, section);
    const Entry* entry = findEntry(found, key);
    return std::string((entry ? unquoted(entry->value()) : fallback).substr(0, room - 1));
}

void writeProfileString(const char* section, const char* key, const std::string& value) {
    const std::string path = profilePath();
    const std::optional<std::string> profile = readFile(path);
    if (!profile || access(path.c_str(), W_OK) != 0) return;  // renaming would overrule an unreadable or protected file
    replaceFile(path, withValue(*profile, section, key, value));
}

void announceProfileChange(const char* /*section*/) {}  // there are no windows to tell

}  // namespace quendo::platform
