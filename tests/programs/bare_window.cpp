// The least that a game's window does: it clears, draws one textured quad over the whole of it, and swaps, 120 times
// a second. It is the yardstick for the game's launch, memory and idle processor time, and uses the same window and
// context settings. At its first swap it prints "first frame" and the monotonic clock's seconds.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int FramesPerSecond = 120;

// The corners come from the vertex number, so no vertex buffer is needed: 0 to 3 give (0,0),
// (1,0), (0,1) and (1,1), which the last line stretches to the range -1 to 1. The version has to
// be on the very first line, so the string opens with it.
constexpr const char* VertexShader = R"(#version 300 es
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// GLSL ES has no default precision for floats in a fragment shader, so it must be stated.
// `picture` is never set and stays at 0, the texture unit on which MakePicture binds its texture.
constexpr const char* FragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() {
    result = texture(picture, uv);
})";

// Call it right after the SDL call that failed, since SDL_GetError tells of the latest error. The
// 1 becomes the exit code; a wrong command line gives 2.
int Fail(const char* what) {
    std::fprintf(stderr, "bare-window: %s (%s)\n", what, SDL_GetError());
    return 1;
}

GLuint BuildProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair{GL_VERTEX_SHADER, VertexShader}, {GL_FRAGMENT_SHADER, FragmentShader}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // An attached shader is only marked here, and OpenGL frees it together with the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    return program;
}

/// A gradient with a checker over it, as large as the drawable.
GLuint MakePicture(int width, int height) {
    // Widening before the multiplication keeps the size from being worked out in int.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned char* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            // Squares of 32 pixels: at x = 40, y = 10 the sum is 1 + 0, which is odd, so the pixel
            // is dark.
            const bool light = ((x / 32) + (y / 32)) % 2 == 0;
            // x stays below the width, so the result stays below 255: at a width of 540 the last
            // column gets 254.
            pixel[0] = static_cast<unsigned char>(255 * x / width);
            pixel[1] = static_cast<unsigned char>(255 * y / height);
            pixel[2] = light ? 200 : 90;
            pixel[3] = 255;
        }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter expects mipmaps; with level 0 alone the texture would be incomplete and
    // could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return texture;
}

// Processes on one machine share this clock, so whoever started the program can subtract a reading
// of its own.
double MonotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 540;
    int height = 960;
    // The count is checked first, so argv[1] and argv[2] are read only when they exist. "540x"
    // yields one number instead of two and leads to the usage text.
    const bool sized =
        argc == 3 && std::string(argv[1]) == "--size" && std::sscanf(argv[2], "%dx%d", &width, &height) == 2;
    if (argc != 1 && !sized) {
        std::fprintf(stderr, "Usage: bare-window [--size WxH]\n");
        return 2;
    }

    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("There is no display");
    // SDL chooses the pixel format when it creates the window, so these settings have to come
    // before it.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return Fail("Cannot open a window");
    const SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return Fail("OpenGL ES 3 is not available");
    SDL_GL_SetSwapInterval(1);

    int pixelsWide = 0;
    int pixelsHigh = 0;
    SDL_GL_GetDrawableSize(window, &pixelsWide, &pixelsHigh);
    const GLuint program = BuildProgram();
    const GLuint picture = MakePicture(pixelsWide, pixelsHigh);
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glUseProgram(program);
    glClearColor(0, 0, 0, 1);

    using Clock = std::chrono::steady_clock;
    auto nextFrame = Clock::now();
    for (bool running = true, first = true; running;) {
        // Once a quit is seen, later events cannot set `running` back to true. The current frame
        // is still drawn.
        for (SDL_Event event; SDL_PollEvent(&event);) running = running && event.type != SDL_QUIT;
        // The window can be resized, so the size is read for each frame; the picture keeps its
        // first size and is stretched.
        SDL_GL_GetDrawableSize(window, &pixelsWide, &pixelsHigh);
        glViewport(0, 0, pixelsWide, pixelsHigh);
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        SDL_GL_SwapWindow(window);
        if (std::exchange(first, false)) {
            std::printf("first frame %.6f\n", MonotonicSeconds());
            // Output to a pipe is buffered, so without the flush a waiting reader would not get
            // the line in time.
            std::fflush(stdout);
        }
        // A step is 8,333,333 nanoseconds. If a frame due at 8.3 ms is done only at 20 ms, the
        // schedule restarts from 20 instead of rushing through the missed frames. This also limits
        // the rate where the swap does not wait for the display.
        nextFrame = std::max(nextFrame + std::chrono::nanoseconds(1'000'000'000 / FramesPerSecond), Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }

    glDeleteTextures(1, &picture);
    glDeleteProgram(program);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
