import QtQuick

// A series drawn as a smooth curve over a gradient fill, scaled between its
// own smallest and largest value to fill the whole chart: only its shape
// counts. No axes, labels or interaction.
Canvas {
    id: chartCanvas

    required property string lineColor
    required property string shadowColorStart
    required property string shadowColorEnd
    required property var dataPoints

    // The series as pixel points of a chart `w` by `h`: the first on the
    // left edge, the last on the right, the largest value on the top edge
    // and the smallest on the bottom; a flat series runs across the middle.
    // Fewer than two values give no point (one value has no place across).
    function chartPoints(values, w, h) {
        const count = values ? values.length : 0
        if (count < 2)
            return []
        let min = values[0]
        let max = values[0]
        for (const value of values) {
            min = Math.min(min, value)
            max = Math.max(max, value)
        }
        const points = []
        for (let i = 0; i < count; ++i) {
            const y = max === min ? 0.5 : (values[i] - min) / (max - min)
            points.push({ x: i / (count - 1) * w, y: (1 - y) * h })
        }
        return points
    }

    // Each segment leaves and arrives horizontally, so the curve never
    // overshoots its samples.
    function addCurve(ctx, points) {
        for (let i = 1; i < points.length; ++i) {
            const p = points[i - 1]
            const q = points[i]
            const midX = (p.x + q.x) / 2
            ctx.bezierCurveTo(midX, p.y, midX, q.y, q.x, q.y)
        }
    }

    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onDataPointsChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        ctx.clearRect(0, 0, width, height)
        const points = chartPoints(dataPoints, width, height)
        if (points.length === 0)
            return

        ctx.beginPath()
        ctx.moveTo(points[0].x, points[0].y)
        addCurve(ctx, points)
        ctx.lineTo(points[points.length - 1].x, height)
        ctx.lineTo(points[0].x, height)
        ctx.closePath()
        const fill = ctx.createLinearGradient(0, 0, 0, height)
        fill.addColorStop(0, shadowColorStart)
        fill.addColorStop(1, shadowColorEnd)
        ctx.fillStyle = fill
        ctx.fill()

        ctx.lineWidth = 1.5
        ctx.strokeStyle = lineColor
        ctx.beginPath()
        ctx.moveTo(points[0].x, points[0].y)
        addCurve(ctx, points)
        ctx.stroke()
    }
}
