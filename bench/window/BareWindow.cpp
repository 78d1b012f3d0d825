// The least a window can do, for comparing the game's first picture with: SDL opens the window the
// game opens (1280 x 720, resizable, with the game's renderer and view size), clears it to the
// game's background colour, presents that one frame and quits. Timed from outside by
// `bench/window_probe.py first`, alternating with the game.

#include <SDL.h>

int main(int /*argc*/, char** /*argv*/) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        SDL_Log("cannot start SDL: %s", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("Playtown", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window != nullptr
                                 ? SDL_CreateRenderer(window, -1,
                                                      SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                          SDL_RENDERER_TARGETTEXTURE)
                                 : nullptr;
    if (renderer == nullptr) {
        SDL_Log("cannot open a window: %s", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_RenderSetLogicalSize(renderer, 1280, 720);
    SDL_SetRenderDrawColor(renderer, 49, 77, 121, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
