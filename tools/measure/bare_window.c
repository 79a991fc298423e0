// A bare SDL window for comparison: the same window flags, renderer choice and vsync the game asks for,
// cleared and presented every frame for the given seconds. Prints the peak RSS.
// bare_window WIDTH HEIGHT SECONDS
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>

int main(int argc, char** argv) {
    const int w = argc > 1 ? atoi(argv[1]) : 540, h = argc > 2 ? atoi(argv[2]) : 960;
    const double seconds = argc > 3 ? atof(argv[3]) : 5;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* win = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win) return 1;
    SDL_Renderer* r = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED);
    if (!r) r = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    if (!r) return 1;
    SDL_RenderSetVSync(r, 1);
    SDL_RendererInfo info;
    SDL_GetRendererInfo(r, &info);
    const Uint64 end = SDL_GetTicks64() + (Uint64)(seconds * 1000);
    while (SDL_GetTicks64() < end) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_SetRenderDrawColor(r, 200, 100, 50, 255);
        SDL_Rect rc = {10, 10, w / 2, h / 2};
        SDL_RenderFillRect(r, &rc);
        SDL_RenderPresent(r);
        SDL_Delay(16);
    }
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    printf("%ld KB (renderer %s)\n", u.ru_maxrss, info.name);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(win);
    SDL_Quit();
    return 0;
}
