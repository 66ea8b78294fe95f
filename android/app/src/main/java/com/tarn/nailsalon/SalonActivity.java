package com.tarn.nailsalon;

import org.libsdl.app.SDLActivity;

// SDL's activity, started on the game's own main() in libmain.so.
public class SalonActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"c++_shared", "SDL2", "SDL2_image", "SDL2_ttf", "SDL2_mixer", "main"};
    }

    @Override
    protected String getMainFunction() {
        return "main";
    }
}
