/* The INI line parser of the browser build, with the interface of inih as
   Debian builds it (ini.h: the options are process-wide variables), which
   core/data/IniFile drives one line at a time. It keeps inih's rules for what
   IniFile lets through: a line is trimmed (after a UTF-8 byte-order mark on
   the first line), a line starting with a comment prefix is skipped, "[name]"
   opens a section (cut at 49 bytes), "name=value" or "name:value" is handed
   to the handler with both sides trimmed, anything else is an error; the
   result is 0 or the number of the first line in error. */
#include <ini.h>

#include <ctype.h>
#include <stdlib.h>
#include <string.h>

bool ini_allow_multiline = INI_ALLOW_MULTILINE;
bool ini_allow_bom = INI_ALLOW_BOM;
char* ini_start_comment_prefixes = INI_START_COMMENT_PREFIXES;
bool ini_allow_inline_comments = INI_ALLOW_INLINE_COMMENTS;
char* ini_inline_comment_prefixes = INI_INLINE_COMMENT_PREFIXES;
bool ini_use_stack = INI_USE_STACK;
int ini_max_line = INI_MAX_LINE;
bool ini_allow_realloc = INI_ALLOW_REALLOC;
int ini_initial_alloc = INI_INITIAL_ALLOC;
bool ini_stop_on_first_error = INI_STOP_ON_FIRST_ERROR;
bool ini_allow_no_value = INI_ALLOW_NO_VALUE;

enum { MaxSection = 50 };

static char* RightStrip(char* s) {
    char* p = s + strlen(s);
    while (p > s && isspace((unsigned char)(*--p))) *p = '\0';
    return s;
}

static char* LeftSkip(const char* s) {
    while (*s && isspace((unsigned char)(*s))) s++;
    return (char*)s;
}

/* The first of chars (any, when chars is NULL) or of an inline comment
   prefix after white space, or the end of s. */
static char* FindCharsOrComment(const char* s, const char* chars) {
    int wasSpace = 0;
    while (*s && (!chars || !strchr(chars, *s)) &&
           !(ini_allow_inline_comments && wasSpace && strchr(ini_inline_comment_prefixes, *s))) {
        wasSpace = isspace((unsigned char)(*s));
        s++;
    }
    return (char*)s;
}

static void CopyCut(char* into, const char* from, size_t size) {
    strncpy(into, from, size - 1);
    into[size - 1] = '\0';
}

int ini_parse_stream(ini_reader reader, void* stream, ini_handler handler, void* user) {
    const int max = ini_max_line > 0 ? ini_max_line : INI_MAX_LINE;
    char* line = malloc((size_t)max);
    if (!line) return -2;
    char section[MaxSection] = "";
    int lineno = 0;
    int error = 0;
    while (reader(line, max, stream) != NULL) {
        lineno++;
        char* start = line;
        if (ini_allow_bom && lineno == 1 && (unsigned char)start[0] == 0xEF && (unsigned char)start[1] == 0xBB &&
            (unsigned char)start[2] == 0xBF) {
            start += 3;
        }
        start = LeftSkip(RightStrip(start));
        if (*start && strchr(ini_start_comment_prefixes, *start)) {
            /* A comment line. */
        } else if (*start == '[') {
            char* end = FindCharsOrComment(start + 1, "]");
            if (*end == ']') {
                *end = '\0';
                CopyCut(section, start + 1, sizeof section);
            } else if (!error) {
                error = lineno;
            }
        } else if (*start) {
            char* end = FindCharsOrComment(start, "=:");
            if (*end == '=' || *end == ':') {
                *end = '\0';
                char* name = RightStrip(start);
                char* value = end + 1;
                if (ini_allow_inline_comments) {
                    end = FindCharsOrComment(value, NULL);
                    if (*end) *end = '\0';
                }
                value = LeftSkip(value);
                RightStrip(value);
                if (!handler(user, section, name, value) && !error) error = lineno;
            } else if (ini_allow_no_value) {
                *end = '\0';
                if (!handler(user, section, RightStrip(start), NULL) && !error) error = lineno;
            } else if (!error) {
                error = lineno;
            }
        }
        if (ini_stop_on_first_error && error) break;
    }
    free(line);
    return error;
}
