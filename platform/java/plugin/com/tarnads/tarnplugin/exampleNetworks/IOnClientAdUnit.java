package com.tarnads.tarnplugin.exampleNetworks;

// The game's listener of one ad object; its calls arrive on the plugin's own threads.
public interface IOnClientAdUnit {
    void OnLoaded();

    void OnFailedToLoad(int _errorCode, String _errorMessage);

    void OnShowing();

    void OnClicked();

    void OnClosed();

    void OnDestroy();

    void OnRewarded();
}
