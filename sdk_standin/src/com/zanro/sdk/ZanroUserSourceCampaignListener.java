package com.zanro.sdk;

/** Hears where the user came from, with the campaign that brought them. */
public interface ZanroUserSourceCampaignListener {
    void onResult(boolean isOrganic, String userSource, String campaignName);
}
