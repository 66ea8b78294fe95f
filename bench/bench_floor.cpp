// The floor of start-up: a bare SDL + EGL + GLES2 program that opens the same offscreen surface as the
// game, draws one textured quad with one shader and presents it. Nothing can start faster on this GL.
//
//   bench_floor                          prints this program's start to first frame
//   bench_floor --compare GAME [RUNS]    runs the floor and `GAME --headless --bench --frames 2` by turns,
//                                        RUNS times each (default 7), and prints both medians and the ratio
//
// Both sides count from the static initialisation of their executable to the end of the first present.
#include <SDL.h>
#include <SDL_opengles2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point g_start = Clock::now();

double sinceStart() { return std::chrono::duration<double>(Clock::now() - g_start).count(); }

GLuint shader(GLenum type, const char* src) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  return s;
}

int floorRun() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bench_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_Window* window = SDL_CreateWindow("floor", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "bench_floor: %s\n", SDL_GetError());
    return 1;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, shader(GL_VERTEX_SHADER, "attribute vec2 p; varying vec2 uv;"
                                                   "void main() { uv = p; gl_Position = vec4(p, 0.0, 1.0); }"));
  glAttachShader(program, shader(GL_FRAGMENT_SHADER, "precision mediump float; uniform sampler2D t; varying vec2 uv;"
                                                     "void main() { gl_FragColor = texture2D(t, uv); }"));
  glBindAttribLocation(program, 0, "p");
  glLinkProgram(program);
  const uint8_t texel[4] = {253, 231, 240, 255};
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
  const float quad[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glUseProgram(program);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, quad);
  glDrawArrays(GL_TRIANGLES, 0, 6);
  SDL_GL_SwapWindow(window);
  glFinish();
  double firstFrame = sinceStart();
  std::printf("floor: start to first frame %.1f ms\n", firstFrame * 1000);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

// The number after `marker` in the command's output, or a negative number.
double figure(const std::string& command, const char* marker) {
  FILE* p = popen(command.c_str(), "r");
  if (!p) return -1;
  std::string out;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  pclose(p);
  size_t at = out.find(marker);
  return at == std::string::npos ? -1 : std::atof(out.c_str() + at + std::char_traits<char>::length(marker));
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}

std::string quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

int compare(const char* self, const std::string& game, int runs) {
  std::string floorCmd = quoted(self) + " 2>/dev/null";
  // An empty data folder each time, so every run is a first start.
  std::string gameCmd = "d=$(mktemp -d) && " + quoted(game) +
                        " --headless --bench --frames 2 --data-dir \"$d\" 2>/dev/null; rm -rf \"$d\"";
  std::vector<double> floors, games;
  for (int i = 0; i < runs; ++i) {
    double f = figure(floorCmd, "floor: start to first frame ");
    // The game's own line, in the present wording or the earlier one.
    double g = figure(gameCmd, "start to first frame ");
    if (g < 0) g = figure(gameCmd, "start-up to first frame ");
    if (f > 0) floors.push_back(f);
    if (g > 0) games.push_back(g);
  }
  if (floors.empty() || games.empty()) {
    std::fprintf(stderr, "bench_floor: no figures (is %s a game build with --bench?)\n", game.c_str());
    return 1;
  }
  double f = median(floors), g = median(games);
  std::printf("floor: median of %zu runs %.1f ms\n", floors.size(), f);
  std::printf("game: median of %zu runs %.1f ms\n", games.size(), g);
  std::printf("ratio: game / floor %.2f\n", g / f);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--compare")
    return compare(argv[0], argv[2], argc >= 4 ? std::max(1, std::atoi(argv[3])) : 7);
  return floorRun();
}
