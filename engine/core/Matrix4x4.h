/*
 * Builds, combines, applies and inverts transforms held as 16 floats. A new matrix is all zeros,
 * so the builders write only the elements that differ, and translation sits in column 3. TRS
 * starts from Rotate and edits the result in place, giving the same transform as Translate *
 * Rotate * Scale without the two products. Points and directions then go through the Multiply
 * methods, which differ in how they treat translation and w. determinant and inverse share the
 * Minors helper, which works on the flat array instead of through m.
 */
#pragma once
// 4x4 float matrix acting on column vectors (p' = M * p), stored column by
// column. m(row, col) reads an element.
#include <array>
#include <cmath>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {

struct Matrix4x4 {
    std::array<float, 16> data{};  // column-major: data[col * 4 + row]

    // No range check: row and col must be 0 to 3. A row of 4 would silently reach the next column,
    // while m(0, 3) is data[12].
    float& m(int row, int col) { return data[static_cast<std::size_t>(col * 4 + row)]; }
    float m(int row, int col) const { return data[static_cast<std::size_t>(col * 4 + row)]; }

    static Matrix4x4 zero() { return {}; }
    static Matrix4x4 identity() {
        Matrix4x4 r;
        r.m(0, 0) = r.m(1, 1) = r.m(2, 2) = r.m(3, 3) = 1.0f;
        return r;
    }

    // Column 3 holds the translation; for a TRS matrix, columns 0 to 2 are the rotated axes times
    // their scale.
    Vector4 GetColumn(int c) const { return {m(0, c), m(1, c), m(2, c), m(3, c)}; }
    Vector4 GetRow(int r) const { return {m(r, 0), m(r, 1), m(r, 2), m(r, 3)}; }
    void SetColumn(int c, Vector4 v) { m(0, c) = v.x; m(1, c) = v.y; m(2, c) = v.z; m(3, c) = v.w; }
    void SetRow(int r, Vector4 v) { m(r, 0) = v.x; m(r, 1) = v.y; m(r, 2) = v.z; m(r, 3) = v.w; }

    // Translation, then rotation, then scale applied to a point: T * R * S.
    static Matrix4x4 TRS(Vector3 pos, Quaternion q, Vector3 s) {
        // Supplies the zero translation and the 0 0 0 1 bottom row that the steps below rely on.
        Matrix4x4 r = Rotate(q);
        for (int row = 0; row < 3; ++row) {
            // Scaling whole columns equals multiplying by S on the right, so scale acts before
            // rotation. Scaling rows would give S * R instead.
            r.m(row, 0) *= s.x;
            r.m(row, 1) *= s.y;
            r.m(row, 2) *= s.z;
        }
        // Written after the scaling, so the position itself is not scaled: pos.x = 5 with scale 2
        // and no rotation takes x = 1 to 7.
        r.m(0, 3) = pos.x;
        r.m(1, 3) = pos.y;
        r.m(2, 3) = pos.z;
        return r;
    }
    static Matrix4x4 Translate(Vector3 v) {
        Matrix4x4 r = identity();
        r.m(0, 3) = v.x;
        r.m(1, 3) = v.y;
        r.m(2, 3) = v.z;
        return r;
    }
    static Matrix4x4 Scale(Vector3 v) {
        Matrix4x4 r;
        r.m(0, 0) = v.x;
        r.m(1, 1) = v.y;
        r.m(2, 2) = v.z;
        // Without this 1, w would become 0 and the translation of any matrix multiplied on the
        // left would be lost.
        r.m(3, 3) = 1.0f;
        return r;
    }
    // Expects a unit quaternion; nothing here normalises it, and another length gives a matrix
    // that is not a pure rotation.
    static Matrix4x4 Rotate(Quaternion q) {
        float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
        float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
        float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
        Matrix4x4 r;
        // A quarter turn about z has z = w = 0.7071, so zz and wz are 0.5: m(0, 0) is 0 and m(1,
        // 0) is 1, which takes the x axis to y.
        r.m(0, 0) = 1.0f - 2.0f * (yy + zz);
        r.m(0, 1) = 2.0f * (xy - wz);
        r.m(0, 2) = 2.0f * (xz + wy);
        r.m(1, 0) = 2.0f * (xy + wz);
        r.m(1, 1) = 1.0f - 2.0f * (xx + zz);
        r.m(1, 2) = 2.0f * (yz - wx);
        r.m(2, 0) = 2.0f * (xz - wy);
        r.m(2, 1) = 2.0f * (yz + wx);
        r.m(2, 2) = 1.0f - 2.0f * (xx + yy);
        r.m(3, 3) = 1.0f;
        return r;
    }

    // The right operand acts first: (a * b) * p equals a * (b * p), so a parent's matrix goes on
    // the left of its child's.
    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
        Matrix4x4 r;
        for (int c = 0; c < 4; ++c) {
            for (int row = 0; row < 4; ++row) {
                float s = 0.0f;
                // Row of a times column of b.
                for (int k = 0; k < 4; ++k) s += a.m(row, k) * b.m(k, c);
                r.m(row, c) = s;
            }
        }
        return r;
    }
    // Keeps w as computed, with no division, so v.w decides the translation: 1 applies it, 0 drops
    // it.
    friend Vector4 operator*(const Matrix4x4& a, Vector4 v) {
        return {a.m(0, 0) * v.x + a.m(0, 1) * v.y + a.m(0, 2) * v.z + a.m(0, 3) * v.w,
                a.m(1, 0) * v.x + a.m(1, 1) * v.y + a.m(1, 2) * v.z + a.m(1, 3) * v.w,
                a.m(2, 0) * v.x + a.m(2, 1) * v.y + a.m(2, 2) * v.z + a.m(2, 3) * v.w,
                a.m(3, 0) * v.x + a.m(3, 1) * v.y + a.m(3, 2) * v.z + a.m(3, 3) * v.w};
    }
    // Exact comparison of each element with no tolerance: 0 equals -0, and a matrix holding NaN is
    // unequal even to itself.
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b) { return a.data == b.data; }
    friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return a.data != b.data; }

    // Full projective transform (divides by w).
    Vector3 MultiplyPoint(Vector3 p) const {
        Vector4 r = *this * Vector4(p.x, p.y, p.z, 1.0f);
        // A w of 0 gives the zero vector instead of infinities. With w = 2, (4, 6, 8) becomes (2,
        // 3, 4).
        float inv = r.w != 0.0f ? 1.0f / r.w : 0.0f;
        return {r.x * inv, r.y * inv, r.z * inv};
    }
    // Affine transform (ignores the bottom row); what transforms use.
    Vector3 MultiplyPoint3x4(Vector3 p) const {
        // Adds column 3 as if w were 1. It matches MultiplyPoint as long as the bottom row is 0 0
        // 0 1.
        return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
                m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
                m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3)};
    }
    // Direction: no translation.
    Vector3 MultiplyVector(Vector3 v) const {
        // Scale still applies, so a unit direction may not stay unit length.
        return {m(0, 0) * v.x + m(0, 1) * v.y + m(0, 2) * v.z,
                m(1, 0) * v.x + m(1, 1) * v.y + m(1, 2) * v.z,
                m(2, 0) * v.x + m(2, 1) * v.y + m(2, 2) * v.z};
    }

    // For a pure rotation this is also the inverse, at far less cost.
    Matrix4x4 transpose() const {
        Matrix4x4 r;
        for (int row = 0; row < 4; ++row)
            for (int c = 0; c < 4; ++c) r.m(c, row) = m(row, c);
        return r;
    }
    // For a TRS matrix with a unit quaternion this is the product of the scales: (2, 3, 4) gives
    // 24, and mirroring one axis makes it negative.
    float determinant() const { return Minors(data.data()).det; }
    // The zero matrix when not invertible.
    Matrix4x4 inverse() const {
        const float* a = data.data();
        const Minors mi(a);
        const float* b = mi.b;
        float det = mi.det;
        // Catches exact singularity, such as a scale of 0 on one axis, and a determinant that
        // overflowed or is NaN. A nearly singular matrix still passes and gives very large
        // elements.
        if (det == 0.0f || !std::isfinite(det)) return zero();
        float inv = 1.0f / det;
        Matrix4x4 r;
        float* o = r.data.data();
        // Each element is a cofactor, already in transposed position, divided by the determinant.
        // It pairs elements from one half of a with minors from the other. For diagonal (2, 3, 4,
        // 1), a[5] * b[11] / det is 3 * 4 / 24 = 0.5.
        o[0] = (a[5] * b[11] - a[6] * b[10] + a[7] * b[9]) * inv;
        o[1] = (a[2] * b[10] - a[1] * b[11] - a[3] * b[9]) * inv;
        o[2] = (a[13] * b[5] - a[14] * b[4] + a[15] * b[3]) * inv;
        o[3] = (a[10] * b[4] - a[9] * b[5] - a[11] * b[3]) * inv;
        o[4] = (a[6] * b[8] - a[4] * b[11] - a[7] * b[7]) * inv;
        o[5] = (a[0] * b[11] - a[2] * b[8] + a[3] * b[7]) * inv;
        o[6] = (a[14] * b[2] - a[12] * b[5] - a[15] * b[1]) * inv;
        o[7] = (a[8] * b[5] - a[10] * b[2] + a[11] * b[1]) * inv;
        o[8] = (a[4] * b[10] - a[5] * b[8] + a[7] * b[6]) * inv;
        o[9] = (a[1] * b[8] - a[0] * b[10] - a[3] * b[6]) * inv;
        o[10] = (a[12] * b[4] - a[13] * b[2] + a[15] * b[0]) * inv;
        o[11] = (a[9] * b[2] - a[8] * b[4] - a[11] * b[0]) * inv;
        o[12] = (a[5] * b[7] - a[4] * b[9] - a[6] * b[6]) * inv;
        o[13] = (a[0] * b[9] - a[1] * b[7] + a[2] * b[6]) * inv;
        o[14] = (a[13] * b[1] - a[12] * b[3] - a[14] * b[0]) * inv;
        o[15] = (a[8] * b[3] - a[9] * b[1] + a[10] * b[0]) * inv;
        return r;
    }
    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }

private:
    // The 2x2 minors of the upper and lower row pairs, and the determinant
    // built from them.
    struct Minors {
        // b[0] to b[5] come from a[0..7] and b[6] to b[11] from a[8..15], with index pairs in the
        // order 01, 02, 03, 12, 13, 23. inverse depends on this order.
        float b[12];
        // Must stay declared after b: members are initialised in declaration order, and det is
        // computed from b.
        float det;
        // Expects 16 readable floats. The layout does not affect the result, because transposing a
        // matrix keeps its determinant and simply transposes its inverse.
        explicit Minors(const float* a)
            : b{a[0] * a[5] - a[1] * a[4],   a[0] * a[6] - a[2] * a[4],   a[0] * a[7] - a[3] * a[4],
                a[1] * a[6] - a[2] * a[5],   a[1] * a[7] - a[3] * a[5],   a[2] * a[7] - a[3] * a[6],
                a[8] * a[13] - a[9] * a[12], a[8] * a[14] - a[10] * a[12], a[8] * a[15] - a[11] * a[12],
                a[9] * a[14] - a[10] * a[13], a[9] * a[15] - a[11] * a[13], a[10] * a[15] - a[11] * a[14]},
              det(b[0] * b[11] - b[1] * b[10] + b[2] * b[9] + b[3] * b[8] - b[4] * b[7] + b[5] * b[6]) {}
    };
};

}  // namespace engine
