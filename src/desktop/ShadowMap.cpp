/*
 * Keeps a depth-only framebuffer for the sun's view and builds the matrix used to draw into it.
 * begin() allocates on first use or on a new size, clears the depth and leaves the framebuffer
 * bound with its viewport set, so a caller must restore its own framebuffer and viewport after
 * drawing the map.
 */
#include "desktop/ShadowMap.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace bc::desktop {

ShadowMap::~ShadowMap() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
}

void ShadowMap::begin(int size) {
    if (size != size_ || !framebuffer_) {
        if (!framebuffer_) {
            glGenFramebuffers(1, &framebuffer_);
            glGenTextures(1, &texture_);
        }
        size_ = size;
        glBindTexture(GL_TEXTURE_2D, texture_);
        // Storage is respecified under the same texture name, so a name taken from texture()
        // outlives a resize.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
        const GLenum none = GL_NONE;
        // There is no colour attachment, so drawing and reading of colour are switched off.
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    // Both the scissor test and the depth mask limit glClear, so they are set before it.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

glm::mat4 ShadowMap::lightViewProjection(Vec3 focus, Vec3 lightDirection, float radius, int size) {
    // lookAt breaks down when up is parallel to the view direction, so a nearly vertical light
    // takes Z as up. The direction must be of unit length.
    const Vec3 up = std::abs(lightDirection.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    glm::mat4 view = glm::lookAt(focus - lightDirection * 150.0f, focus, up);
    const float texel = 2.0f * radius / static_cast<float>(std::max(size, 1));
    const glm::vec4 centre = view * glm::vec4(focus, 1.0f);
    const Vec3 snap(std::floor(centre.x / texel) * texel - centre.x, std::floor(centre.y / texel) * texel - centre.y, 0);
    view = glm::translate(glm::mat4(1.0f), snap) * view;
    // The eye stands 150 from the focus, so depths 1 to 300 reach 149 in front of it and 150
    // behind.
    return glm::ortho(-radius, radius, -radius, radius, 1.0f, 300.0f) * view;
}

}  // namespace bc::desktop
